// WriteFastenerMesh: the mesh operations of each fastener type, in the RAW file's order.
#include "mesh/mesh_writer.h"

namespace mesh {

void WriteFastenerMesh(TTriangleSink& sink, const TFastener& fastener)
{
    // For B and S the shaft comes first, for I the head.
    switch (fastener.Type) {
    case TFastenerType::Nut:
        WriteHexPrism(sink, fastener, "110", kSegments);
        break;
    case TFastenerType::HexBolt:
        WriteHexBoltShaft(sink, fastener, kSegments);
        WriteHexPrism(sink, fastener, "111", kSegments);
        break;
    case TFastenerType::SocketBolt:
        WriteSocketHead(sink, fastener, kSegments);
        WriteShaftMesh(sink, fastener, kSegments);
        break;
    case TFastenerType::Washer:
        WriteWasherMesh(sink, fastener, kSegments);
        break;
    case TFastenerType::SlottedBolt:
        WriteShaftMesh(sink, fastener, kSegments);
        WriteSlottedHead(sink, fastener, kSegments);
        break;
    }
}

} // namespace mesh
