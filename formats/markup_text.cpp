// XML and JSON escaping of names and metadata texts.
#include "formats/markup_text.h"

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool IsControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20;
}

} // namespace

void AppendXmlEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\t':
            out += "&#x9;";
            break;
        case '\n':
            out += "&#xA;";
            break;
        case '\r':
            out += "&#xD;";
            break;
        default:
            out += IsControl(c) ? '?' : c;
        }
    }
}

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (IsControl(c)) {
            out += "\\u00";
            out += kHexDigits[(c >> 4) & 0xF];
            out += kHexDigits[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}
