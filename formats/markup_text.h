// Text escaping for the markup the 3MF and glTF writers emit: XML and JSON strings.
#pragma once

#include <string>
#include <string_view>

// Appends text for an XML attribute value or element content: & < > " ' become entities, tab,
// LF and CR become character references (so parsers keep them), other control characters,
// which XML 1.0 cannot hold at all, become "?". Other bytes, UTF-8 included, pass unchanged.
void AppendXmlEscaped(std::string& out, std::string_view text);

// Appends text as a JSON string, quotes included: " and \ are escaped, control characters
// become \u00XX. Other bytes, UTF-8 included, pass unchanged.
void AppendJsonString(std::string& out, std::string_view text);
