#pragma once
// Everything a run asks of the outside: the window implements it, and so do the command line
// and the tests.
#include <optional>

#include "platform/text.h"

namespace koris {

// Message box button and icon codes, and the buttons they return.
inline constexpr int kOk = 0;
inline constexpr int kYesNoQuestion = 36;
inline constexpr int kOkExclamation = 48;
inline constexpr int kOkInformation = 64;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Without a title the box shows the application's title. Returns the button pressed.
  virtual int ShowMessage(TextView text, int code, const std::optional<Text>& title) = 0;
};

class RunHost : public MessageBoxes {
 public:
  virtual Text SourceText() = 0;              // Text1
  virtual Text DestinationText() = 0;         // Text2
  virtual void SetStatus(TextView text) = 0;  // Label3
  virtual void SetBusyPointer(bool busy) = 0;
  virtual void ProcessPendingEvents() = 0;
  // Focus into Text2 with its whole text selected.
  virtual void FocusDestination() = 0;
};

}  // namespace koris
