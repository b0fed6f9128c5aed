#pragma once
// The files a run takes as its source where a folder is listed: data files, and the boring
// exchange files of a delivery ("BED0001.XML", or a database's "...-BED0001.xml"), not its index
// "BORING.XML".
namespace koris {

inline constexpr char16_t kSourceFilePattern[] = u"*.jdf;*BED*.xml";

}  // namespace koris
