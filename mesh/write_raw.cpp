// WriteRaw: the RAW file's name line and the dispatch of the mesh operations by type letter.
#include "model/bolt_obj.h"
#include "platform/platform.h"

namespace {

// The longest file, the socket bolt's 1446 triangles, at a generous 96 bytes a line.
constexpr std::size_t kRawSizeEstimate = 1500 * 96;

// RawFile points at the buffer only while the mesh operations run, also when one throws.
class TRawFileBinding {
public:
    TRawFileBinding(std::string*& field, std::string& buffer) : field_(field) { field_ = &buffer; }
    ~TRawFileBinding() { field_ = nullptr; }
    TRawFileBinding(const TRawFileBinding&) = delete;
    TRawFileBinding& operator=(const TRawFileBinding&) = delete;

private:
    std::string*& field_;
};

} // namespace

void TBoltObj::WriteRawTo(std::string& out)
{
    out.reserve(out.size() + kRawSizeEstimate);
    out += Name;
    out += "\r\n";
    TRawFileBinding binding(RawFile, out);
    // For B and S the shaft comes first, for I the head.
    switch (TypeLetter) {
    case 'M':
        WriteHexPrism("110", Segments);
        break;
    case 'B':
        WriteHexBoltShaft(Segments);
        WriteHexPrism("111", Segments);
        break;
    case 'I':
        WriteSocketHead(Segments);
        WriteShaftMesh(Segments);
        break;
    case 'W':
        WriteWasherMesh(Segments);
        break;
    case 'S':
        WriteShaftMesh(Segments);
        WriteSlottedHead(Segments);
        break;
    default:
        // Any other letter leaves the name line alone.
        break;
    }
}

void TBoltObj::WriteRaw()
{
    std::string bytes;
    WriteRawTo(bytes);
    // Unlike a silent short file, a file that cannot be created or written fully is an error
    // the user sees, and no partial file is left behind.
    platform::WriteFileBytes(Name + ".RAW", bytes);
}
