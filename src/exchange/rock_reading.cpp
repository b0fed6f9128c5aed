#include "exchange/rock_reading.h"

#include <algorithm>

#include "exchange/record_reading.h"
#include "exchange/rock_classes.h"
#include "exchange/text_forms.h"

namespace koris {
namespace {

constexpr int kRockForms[] = {2, 21};
constexpr int kOtherForm = 9;

constexpr std::vector<IntervalText> RockReading::*kMeasures[kCoreMeasures] = {
    &RockReading::rqd, &RockReading::coreRecovery, &RockReading::maxCoreLength};

class RockBuilder {
 public:
  explicit RockBuilder(const BoringLog& log) : log_(log) {}

  RockReading Build() {
    for (std::size_t kind = 0; kind < kRockClassKinds; ++kind) {
      ReadTable(kind);
      ReadIntervals(kind);
    }
    for (std::size_t measure = 0; measure < kCoreMeasures; ++measure) ReadMeasure(measure);
    reading_.formCode = Text(log_.HeaderOf(&HeaderPaths::form));
    reading_.rockForm = IsRockForm(reading_.formCode, HoldsRockRecords());
    return std::move(reading_);
  }

 private:
  FoundField ClassField(const XmlRecord& record, std::size_t kind,
                        TextView ClassNames::*member) const {
    return FieldOf(record, log_.version, [kind, member](const RecordNames& names) {
      return names.classes[kind].*member;
    });
  }

  std::vector<TextView> ClassNamesOf(std::size_t kind, TextView ClassNames::*member) const {
    return NamesOf(log_.version, [kind, member](const RecordNames& names) {
      return names.classes[kind].*member;
    });
  }

  void AddRow(const XmlRecord& record, JudgementTable& table, JudgementRow row) {
    const auto same = [&row](const JudgementRow& kept) { return SameCode(kept.code, row.code); };
    if (std::any_of(table.rows.begin(), table.rows.end(), same)) {
      reading_.notes.push_back(
          import_messages::RepeatedClassCode(record.element, record.position, row.code));
      return;
    }
    table.rows.push_back(std::move(row));
  }

  // A table of items: its items, then rows that each begin with a code, in document order.
  void ReadItemTable(const XmlRecord& record, std::size_t kind, JudgementTable& table) {
    const auto named = [this, kind](TextView ClassNames::*member, TextView name) {
      const std::vector<TextView> names = ClassNamesOf(kind, member);
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<JudgementRow> rows;
    for (const auto& [name, text] : record.fields) {
      if (named(&ClassNames::tableItem, name)) {
        table.items.push_back(text);
      } else if (named(&ClassNames::tableCode, name)) {
        rows.push_back({text, {}, {}, {}});
      } else if (rows.empty()) {
        continue;
      } else if (named(&ClassNames::tableSymbol, name)) {
        rows.back().symbol = text;
      } else if (named(&ClassNames::tableDescription, name)) {
        rows.back().descriptions.push_back(text);
      }
    }
    for (JudgementRow& row : rows) AddRow(record, table, std::move(row));
  }

  void ReadTable(std::size_t kind) {
    JudgementTable& table = reading_.tables[kind];
    for (const XmlRecord& record : log_.classTables[kind]) {
      if (!ClassNamesOf(kind, &ClassNames::tableItem).empty()) {
        ReadItemTable(record, kind, table);
        continue;
      }
      JudgementRow row{Text(ClassField(record, kind, &ClassNames::tableCode).text),
                       Text(ClassField(record, kind, &ClassNames::tableSymbol).text),
                       Text(ClassField(record, kind, &ClassNames::tableName).text),
                       {}};
      const TextView description = ClassField(record, kind, &ClassNames::tableDescription).text;
      if (!description.empty()) row.descriptions.emplace_back(description);
      AddRow(record, table, std::move(row));
    }
  }

  RockClassInterval Shown(std::size_t kind, IntervalText interval, bool& standard) const {
    const ShownCode shown =
        ShowCode(static_cast<RockClassKind>(kind), interval.text, reading_.tables[kind]);
    standard = standard || shown.standard;
    return {std::move(interval.top), std::move(interval.bottom), std::move(interval.text),
            shown.symbol};
  }

  // The standard rows for the codes the file's table lacks, so that a legend explains every
  // symbol shown.
  void AddStandardRows(std::size_t kind) {
    std::vector<JudgementRow>& rows = reading_.tables[kind].rows;
    for (JudgementRow& row : StandardRows(static_cast<RockClassKind>(kind))) {
      const auto same = [&row](const JudgementRow& own) { return SameCode(own.code, row.code); };
      if (std::none_of(rows.begin(), rows.end(), same)) rows.push_back(std::move(row));
    }
  }

  // Intervals with a top of their own stay in the file's order; the others run from the one
  // above, in depth order.
  void ReadIntervals(std::size_t kind) {
    const RockClassKind classKind = static_cast<RockClassKind>(kind);
    std::vector<IntervalText> read;
    std::vector<std::pair<Text, Text>> bottoms;
    const bool ownTops = !ClassNamesOf(kind, &ClassNames::intervalTop).empty();
    for (const XmlRecord& record : log_.classIntervals[kind]) {
      ReadOrNote(record, reading_.notes, [&] {
        Text bottom = DepthOf(ClassField(record, kind, &ClassNames::intervalBottom));
        Text code(ClassField(record, kind, &ClassNames::intervalCode).text);
        if (ownTops) {
          Text top = DepthOf(ClassField(record, kind, &ClassNames::intervalTop));
          read.push_back({std::move(top), std::move(bottom), code});
        } else {
          bottoms.emplace_back(std::move(bottom), code);
        }
        if (!ShowCode(classKind, code, reading_.tables[kind]).inTable) {
          reading_.notes.push_back(
              import_messages::CodeWithoutClass(record.element, record.position, code));
        }
      });
    }
    if (!bottoms.empty()) read = FromTheTop(std::move(bottoms));
    bool standard = false;
    for (IntervalText& interval : read) {
      reading_.classes[kind].push_back(Shown(kind, std::move(interval), standard));
    }
    if (standard) AddStandardRows(kind);
  }

  // Per metre, each from the bottom of the one above; a metre without a value says nothing.
  void ReadMeasure(std::size_t measure) {
    const auto nameOf = [measure](TextView MeasureNames::*member) {
      return
          [measure, member](const RecordNames& names) { return names.measures[measure].*member; };
    };
    std::vector<std::pair<Text, Text>> bottoms;
    for (const XmlRecord& record : log_.measures[measure]) {
      ReadOrNote(record, reading_.notes, [&] {
        bottoms.emplace_back(
            DepthOf(FieldOf(record, log_.version, nameOf(&MeasureNames::bottom))),
            Text(FieldOf(record, log_.version, nameOf(&MeasureNames::value)).text));
      });
    }
    std::vector<IntervalText> intervals = FromTheTop(std::move(bottoms));
    std::erase_if(intervals, [](const IntervalText& interval) { return interval.text.empty(); });
    reading_.*kMeasures[measure] = std::move(intervals);
  }

  bool HoldsRockRecords() const {
    const auto classed = [](const std::vector<RockClassInterval>& intervals) {
      return std::any_of(intervals.begin(), intervals.end(), [](const RockClassInterval& interval) {
        return !interval.symbol.empty();
      });
    };
    return !reading_.rqd.empty() ||
           std::any_of(reading_.classes.begin(), reading_.classes.end(), classed);
  }

  const BoringLog& log_;
  RockReading reading_;
};

}  // namespace

bool IsRockForm(TextView formCode, bool holdsRockRecords) {
  const auto form = CodeOf(formCode);
  if (form &&
      std::find(std::begin(kRockForms), std::end(kRockForms), *form) != std::end(kRockForms)) {
    return true;
  }
  return (!form || *form == kOtherForm) && holdsRockRecords;
}

RockReading RockReadingOf(const BoringLog& log) { return RockBuilder(log).Build(); }

}  // namespace koris
