#include "pdf/pdf_document.h"

#include <stdexcept>

namespace koris {

bool PdfWritable() { return false; }

void WritePdf(const PagedSheet&, WholeFile&) {
  throw std::runtime_error("this build cannot write PDF");
}

}  // namespace koris
