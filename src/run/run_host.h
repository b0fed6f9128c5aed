#pragma once
// Everything a run asks of the outside: the window implements it, and so do the command line
// and the tests.
#include <optional>

#include "platform/text.h"

namespace koris {

// What a message box is: its buttons and its icon. Each window shows it with its toolkit's own.
enum class BoxKind {
  Plain,          // OK, no icon
  Information,    // OK with the information icon
  Exclamation,    // OK with the warning icon
  YesNoQuestion,  // Yes and No with the question icon
};

// The button pressed.
enum class BoxAnswer { Ok, Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Without a title the box shows the application's title.
  virtual BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) = 0;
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
