#include "pdf/sheet_writing.h"

#include "pdf/pdf_document.h"

namespace koris {

SheetWriting SheetWritingOfThisBuild(bool svgAsked, const PageSetup& page) {
  if (svgAsked || !PdfWritable()) return {SheetType::Svg, page, {}};
  return {SheetType::Pdf, page, WritePdf};
}

}  // namespace koris
