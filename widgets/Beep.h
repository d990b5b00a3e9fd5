#pragma once

#include <functional>

// The system beep for a rejected keystroke; tests listen instead of hearing it.
void Beep();
void SetBeepHook(std::function<void()> hook);
