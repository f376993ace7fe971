#pragma once

namespace Base {

// Whether the program was started with hang-ups ignored, as nohup starts it to go on after its terminal has gone: then
// a SIGHUP is no request to quit, and stays ignored.
bool IsHangUpIgnored();

}  // namespace Base
