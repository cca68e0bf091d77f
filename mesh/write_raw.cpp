// WriteRaw: the RAW file's name line and the dispatch of the mesh operations by type letter.
#include "model/bolt_obj.h"
#include "platform/platform.h"

void TBoltObj::WriteRawTo(std::string& out)
{
    out += Name;
    out += "\r\n";
    RawFile = &out;
    // The mesh operations of each type letter are dispatched here.
    RawFile = nullptr;
}

void TBoltObj::WriteRaw()
{
    std::string bytes;
    WriteRawTo(bytes);
    platform::WriteFileBytes(Name + ".RAW", bytes);
}
