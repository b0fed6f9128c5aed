#pragma once
// What an exchange file gives the sheet beyond the data file made of it: the columns of the
// standard sheet that no section holds (the engineering classification, the relative density or
// consistency, the samples, the in-situ tests, the days' drilling, the remarks' rules) and the
// title's texts that no header line holds.
#include "exchange/boring_log.h"
#include "run/log_reading.h"

namespace koris {

// A record whose depth is empty or cannot be read is left out and noted; a placeholder, which the
// log never kept, is no record.
ExchangeReading ExchangeReadingOf(const BoringLog& log);

}  // namespace koris
