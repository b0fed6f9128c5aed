#pragma once
// Gathers a BoringLog from the parser's elements as they come, holding no more than it keeps.
#include <map>
#include <set>

#include "exchange/boring_log.h"
#include "exchange/header_map.h"
#include "platform/xml_reader.h"
#include "run/run_report.h"

namespace koris {

class BoringCollector : public XmlHandler {
 public:
  // The header paths asked for are the map's and the import's own. Throws RunFault naming file
  // for another root, an unknown version, or more than a data file holds.
  BoringCollector(const HeaderMap& map, Text file);

  void StartElement(TextView name, const std::vector<XmlAttribute>& attributes) override;
  void Characters(TextView text) override;
  void EndElement(TextView name) override;

  BoringLog& Log() { return log_; }
  // Each character without a code page 932 form, once per element.
  std::vector<RunProblem>& Problems() { return problems_; }

 private:
  void StartRoot(TextView name, const std::vector<XmlAttribute>& attributes);
  std::vector<XmlRecord>* RecordsNamed(TextView name);
  void EndRecord();
  void Keep(TextView element, Text& text);
  void NoteCharactersWithoutForm(TextView element, TextView text);

  Text file_;
  std::set<Text, std::less<>> wanted_;  // header paths
  BoringLog log_;
  std::vector<RunProblem> problems_;
  std::set<Text> noted_;  // element and character already reported

  bool rooted_ = false;
  std::vector<Text> open_;                            // names of the open elements below the root
  Text path_;                                         // the same joined by "/"
  std::vector<XmlRecord>* records_ = nullptr;         // the kind of the record open now
  std::map<Text, long long, std::less<>> positions_;  // records seen so far by element name
  bool capturing_ = false;  // the element open now is a field or a header path
  Text captured_;
  std::size_t kept_ = 0;  // characters kept so far
};

}  // namespace koris
