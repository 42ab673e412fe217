#pragma once
// The inbound queue ColaRecibidos: items of a two-digit code and a payload
// whose length the code fixes, appended whole by the receivers and taken
// from the front by the one consumer that waits at the time.

#include <optional>
#include <string>
#include <string_view>

namespace quirvano {

// Characters of a queued item of this code, code included (3 for the codes
// 01, 02, 03 and 05, 7 for a move 06); 0 for a code that is never queued.
int LargoElementoCola(std::string_view codigo);

// The payload of the first item of this code. Whatever stands before it
// cannot be meant for the consumer that waits now and would block it for
// ever, so it is dropped; so is a tail that cannot be split into items.
// Nothing when no such item has arrived: the queue is then empty.
std::optional<std::string> TomaDeCola(std::string& cola, std::string_view codigo);

// The five-doubles decision (code 05): 1 refused, 0 kept. Only "1" and "0"
// count; any other item, or a 05 with another digit, is dropped.
std::optional<int> TomaDecisionCincoDobles(std::string& cola);

}  // namespace quirvano
