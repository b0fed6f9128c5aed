#pragma once
// The pages of a sheet (sheet_pages.h) as a PDF document, written into its file as it is made:
// vector shapes, the text set in the drawing's Japanese font, embedded as a subset and
// selectable.
#include "drawing/sheet_pages.h"
#include "platform/file_system.h"

namespace koris {

// Whether this build can write PDF (the Windows build prints from its window instead).
bool PdfWritable();

// Writes the document into file as cairo makes it, a PDF page of the page's size for each page
// (a unit is a quarter millimetre), each page made, painted and let go before the next; the
// caller commits the file. Only where PdfWritable().
// Throws what file's Write throws (FileError), and std::runtime_error with cairo's reason where
// cairo fails (out of memory).
void WritePdf(const PagedSheet& pages, WholeFile& file);

}  // namespace koris
