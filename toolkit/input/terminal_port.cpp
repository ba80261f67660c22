/*
 * Gathers the bells of a paste into one, rung when PasteBells is destroyed.
 */
#include "toolkit/input/terminal_port.h"

#include <exception>

namespace tk {

void TerminalPort::beep() {
  if (gathering_) {
    gathered_ = true;
    return;
  }
  terminal_.bell();
}

TerminalPort::PasteBells::PasteBells(TerminalPort& port)
    : port_(port), exceptions_(std::uncaught_exceptions()) {
  port_.gathering_ = true;
  port_.gathered_ = false;
}

TerminalPort::PasteBells::~PasteBells() {
  port_.gathering_ = false;
  // A changed count means an exception is unwinding this scope, so the bell stays silent.
  if (port_.gathered_ && std::uncaught_exceptions() == exceptions_) port_.terminal_.bell();
}

}  // namespace tk
