#include "pdf/pdf_document.h"

namespace koris {

std::optional<std::string> PdfOf(const PagedSheet&) { return std::nullopt; }

}  // namespace koris
