// X protocol errors made fatal, reported in Xlib's own words (X11 only).
#include "plot_app/guard.h"

// The display's list of the extensions in use, to name a failed extension request as Xlib does.
#include <X11/Xlibint.h>
#include <unistd.h>

#include <cstdio>

#include "plot_app/narration.h"

namespace {

// ---- constants -------------------------------------------------------------------------------

// Room for one error text or message format from Xlib.
constexpr int kTextSize = 1024;
// Room for a request's or a message's name in Xlib's error database.
constexpr int kNameSize = 64;
// Major opcodes and error codes from here on belong to extensions.
constexpr int kFirstExtensionCode = 128;
// Exit status after an X error, as Xlib's own handler gives.
constexpr int kXErrorStatus = 1;
// Xlib's error database: the messages of its error report, and the names of requests.
constexpr const char* kMessages = "XlibMessage";
constexpr const char* kRequests = "XRequest";

// ---- X errors --------------------------------------------------------------------------------

// The extension whose major opcode is `opcode`, or none.
_XExtension* extensionOfRequest(Display* display, int opcode) {
  for (_XExtension* extension = display->ext_procs; extension; extension = extension->next) {
    if (extension->codes.major_opcode == opcode) return extension;
  }
  return nullptr;
}

// The extension whose errors include `code`: the one with the highest first error below it.
_XExtension* extensionOfError(Display* display, int code) {
  _XExtension* found = nullptr;
  for (_XExtension* extension = display->ext_procs; extension; extension = extension->next) {
    const int first = extension->codes.first_error;
    if (first != 0 && first <= code && (!found || first > found->codes.first_error)) {
      found = extension;
    }
  }
  return found;
}

// Core errors whose report names the resource, atom or value that failed.
bool namesAResource(int code) {
  switch (code) {
    case BadWindow:
    case BadPixmap:
    case BadCursor:
    case BadFont:
    case BadDrawable:
    case BadColor:
    case BadGC:
    case BadIDChoice:
    case BadValue:
    case BadAtom:
      return true;
    default:
      return false;
  }
}

// Prints `message`, a format with one conversion from Xlib's database, with `value`.
template <typename Value>
void printMessage(Display* display, const char* message, const char* fallback, Value value) {
  char format[kTextSize];
  XGetErrorDatabaseText(display, kMessages, message, fallback, format, sizeof format);
  std::fprintf(stderr, format, value);
}

// Prints the error as Xlib's own handler does, line for line, and ends the process at once, as
// Xlib's does, but for a request the server does not implement.
int printAndEnd(Display* display, XErrorEvent* event) {
  char text[kTextSize];
  char name[kNameSize];
  XGetErrorText(display, event->error_code, text, sizeof text);
  char heading[kTextSize];
  XGetErrorDatabaseText(display, kMessages, "XError", "X Error", heading, sizeof heading);
  std::fprintf(stderr, "%s:  %s\n  ", heading, text);

  printMessage(display, "MajorCode", "Request Major code %d", event->request_code);
  _XExtension* extension = nullptr;
  if (event->request_code < kFirstExtensionCode) {
    std::snprintf(name, sizeof name, "%d", event->request_code);
    XGetErrorDatabaseText(display, kRequests, name, "", text, sizeof text);
  } else {
    extension = extensionOfRequest(display, event->request_code);
    std::snprintf(text, sizeof text, "%s", extension ? extension->name : "");
  }
  std::fprintf(stderr, " (%s)\n", text);
  if (event->request_code >= kFirstExtensionCode) {
    std::fputs("  ", stderr);
    printMessage(display, "MinorCode", "Request Minor code %d", event->minor_code);
    if (extension) {
      std::snprintf(name, sizeof name, "%s.%d", extension->name, event->minor_code);
      XGetErrorDatabaseText(display, kRequests, name, "", text, sizeof text);
      std::fprintf(stderr, " (%s)", text);
    }
    std::fputs("\n", stderr);
  }

  if (event->error_code >= kFirstExtensionCode) {
    const _XExtension* owner = extensionOfError(display, event->error_code);
    if (owner) {
      std::snprintf(name, sizeof name, "%s.%d", owner->name,
                    event->error_code - owner->codes.first_error);
    } else {
      std::snprintf(name, sizeof name, "Value");
    }
    XGetErrorDatabaseText(display, kMessages, name, "", text, sizeof text);
    if (text[0] != '\0') {
      std::fputs("  ", stderr);
      std::fprintf(stderr, text, event->resourceid);
      std::fputs("\n", stderr);
    }
  } else if (namesAResource(event->error_code)) {
    std::fputs("  ", stderr);
    if (event->error_code == BadValue) {
      printMessage(display, "Value", "Value 0x%lx", event->resourceid);
    } else if (event->error_code == BadAtom) {
      printMessage(display, "AtomID", "AtomID 0x%lx", event->resourceid);
    } else {
      printMessage(display, "ResourceID", "ResourceID 0x%lx", event->resourceid);
    }
    std::fputs("\n", stderr);
  }
  std::fputs("  ", stderr);
  printMessage(display, "ErrorSerial", "Error Serial #%lu", event->serial);
  std::fputs("\n  ", stderr);
  printMessage(display, "CurrentSerial", "Current Serial #%lu", NextRequest(display) - 1);
  std::fputs("\n", stderr);
  // A request the server does not implement has done nothing: Xlib reports it and goes on too.
  if (event->error_code == BadImplementation) return 0;
  finishNarration();
  _exit(kXErrorStatus);
}

}  // namespace

void endOnXError() {
  XSetErrorHandler(printAndEnd);
}
