// What the exchange tests build their documents with and import them through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_import.h"

namespace koris::test {

inline const Text kExchangeFile = u"C:\\LOGS\\BED0001.XML";

// The document fed in pieces of the size given (whole by default) and imported.
inline ImportedDataFile ImportExchange(std::string_view bytes,
                                       std::size_t piece = std::string_view::npos,
                                       const HeaderMap& map = DefaultHeaderMap()) {
  ExchangeImport import(map, kExchangeFile);
  for (std::size_t at = 0; at < bytes.size(); at += piece) import.Feed(bytes.substr(at, piece));
  return import.Finish();
}

// A boring document of the version given around the core's records and the title's.
inline std::string Boring(const std::string& version, const std::string& core,
                          const std::string& title = "") {
  return "<ボーリング情報 DTD_version=\"" + version + "\"><標題情報>" + title +
         "</標題情報><コア情報>" + core + "</コア情報></ボーリング情報>";
}

// An element with its children, each "name>text" written as <name>text</name>.
inline std::string Element(const std::string& name, const std::vector<std::string>& children) {
  std::string xml = "<" + name + ">";
  for (const std::string& child : children) {
    const std::size_t split = child.find('>');
    const std::string childName = child.substr(0, split);
    xml += "<" + childName + ">" + child.substr(split + 1) + "</" + childName + ">";
  }
  return xml + "</" + name + ">";
}

}  // namespace koris::test
