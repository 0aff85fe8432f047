#pragma once
#include <cstdint>

#include "platform/hotkey_field.h"
#include "platform/hotkey_registrar.h"

// A hotkey field's shortcut value to the key code and modifier flags of the registration.
void ShortCutToHotKey(platform::Shortcut HotKey, std::uint16_t& Key,
                      platform::RegistrationModifiers& Modifiers);

// Registration modifier flags to a hotkey field's modifier set.
platform::FieldModifiers fieldModifiersOf(platform::RegistrationModifiers modifiers);
