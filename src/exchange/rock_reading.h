#pragma once
// What a rock log gives: its declared form and whether it is drawn as a rock log, its classes
// per interval shown by the file's own judgement tables, the tables themselves, and the core's
// measures per metre.
#include "exchange/boring_log.h"
#include "run/log_reading.h"

namespace koris {

// Form 2 or 21 (4.00) is a rock log; so is a log that declares no form, or 9 (other), but gives
// an RQD or a class. Every other form (the soil forms 1 and 12, the landslide forms 3 and 31) is
// a soil log.
bool IsRockForm(TextView formCode, bool holdsRockRecords);

// A class record without a readable depth is left out and noted; so is a judgement table's row
// whose code an earlier row has, and a code that no table holds is noted and shown as written.
RockReading RockReadingOf(const BoringLog& log);

}  // namespace koris
