#include "pdf/pdf_document.h"

namespace koris {

std::optional<std::string> PdfOf(const std::vector<LogDrawing>&) { return std::nullopt; }

}  // namespace koris
