#pragma once
// The boring log sheet on pages, one layout for printing and for PDF: each page repeats the title
// block and the headings, shows its part of the depth at the chosen scale and says "n / m".
// A page is a LogDrawing in the sheet's unit, a quarter millimetre (sheet_form.h), the paper
// stood as the setup says (page_setup.h), its top left corner at 0, 0.
#include <cstddef>
#include <memory>

#include "drawing/log_drawing.h"
#include "drawing/page_setup.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

// A page breaks the log at a whole metre; the first page gives the notes room under its title
// block. Every shape of the continuous sheet lands on the pages it crosses, cut at their edges,
// so the work grows with the log and the pages it takes. The sheet is laid out once, keeping
// where each reading stands and not its shapes, and each page is made when asked: a caller that
// paints a page and lets it go holds one page's shapes at a time.
class PagedSheet {
 public:
  PagedSheet(LogReading reading, const RunReport& report, const PageSetup& setup);
  PagedSheet(PagedSheet&&) noexcept;
  PagedSheet& operator=(PagedSheet&&) noexcept;
  ~PagedSheet();

  std::size_t Count() const;
  const PageSetup& Setup() const;            // the one it was laid out for
  PageSize Size() const;                     // every page's
  LogDrawing Page(std::size_t index) const;  // index below Count()

 private:
  class Pager;
  std::unique_ptr<Pager> pager_;
};

}  // namespace koris
