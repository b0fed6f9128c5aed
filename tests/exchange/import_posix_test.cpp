// What the import shows with Linux's parser: a hundred megabytes of exchange file go through it a
// piece at a time in bounded memory (XmlLite as Wine has it parses a document whole, and stops
// short in one of some hundred kilobytes), more records than a section's count holds are refused,
// and a reference to an entity that nothing declares is refused as no XML (Wine's parser lets it
// pass).
#include <gtest/gtest.h>
#include <malloc.h>

#include "exchange/exchange_import.h"
#include "run/run_fault.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace koris {
namespace {

// Bytes the heap holds now (the sanitizer's own count under AddressSanitizer, whose freed memory
// waits in quarantine and so still counts as resident).
long long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<long long>(mallinfo2().uordblks);
#endif
}

TEST(ExchangeImportMemory, StreamsAHundredMegabytes) {
  std::string block;
  while (block.size() < 64 * 1024)
    block += "<フリー情報>自由な記述、取り込まない要素。</フリー情報>\n";
  const long long before = HeapInUse();
  long long peak = 0;
  ExchangeImport import(DefaultHeaderMap(), u"BIG.XML");
  import.Feed(
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 "
      "DTD_version=\"4.00\"><コア情報>");
  for (std::size_t fed = 0; fed < 100u * 1024 * 1024; fed += block.size()) {
    import.Feed(block);
    peak = std::max(peak, HeapInUse() - before);
  }
  import.Feed("</コア情報></ボーリング情報>");
  const ImportedDataFile imported = import.Finish();
  EXPECT_TRUE(imported.bytes.starts_with("$Z33\r\n"));
  EXPECT_LT(peak, 4 * 1024 * 1024);
}

TEST(ExchangeImportLimits, MoreRecordsThanASectionHoldsAreRefused) {
  ExchangeImport import(DefaultHeaderMap(), u"BED.XML");
  import.Feed("<ボーリング情報 DTD_version=\"3.00\"><コア情報>");
  try {
    // Records with text: a placeholder without any is not kept, so does not count.
    for (int i = 0; i < 32768; ++i) {
      import.Feed("<岩石土区分><岩石土区分_下端深度>1</岩石土区分_下端深度></岩石土区分>");
    }
    import.Feed("</コア情報></ボーリング情報>");
    import.Finish();
    ADD_FAILURE() << "imported";
  } catch (const RunFault& fault) {
    EXPECT_NE(fault.message.find(u"大きすぎます"), Text::npos);
  }
}

TEST(ExchangeImportEntities, AReferenceToAnUndeclaredEntityIsRefused) {
  ExchangeImport import(DefaultHeaderMap(), u"BED.XML");
  import.Feed(
      "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\"><ボーリング情報 DTD_version=\"3.00\">"
      "<標題情報><調査基本情報><調査名>&x;</調査名></調査基本情報></標題情報></ボーリング情報>");
  try {
    import.Finish();
    ADD_FAILURE() << "imported";
  } catch (const RunFault& fault) {
    EXPECT_NE(fault.message.find(u"として読めません"), Text::npos);
  }
}

}  // namespace
}  // namespace koris
