#pragma once

// The priorities of opening slots. The highest is served first; whatever has none here uses 0.
namespace Game::PopupPriority {

inline constexpr int Popup_Calendar = 9;
inline constexpr int Popup_OfflineProgression = 8;
inline constexpr int Popup_VIPPack = 7;
inline constexpr int Popup_TimeLimitedStarterPack = 6;
inline constexpr int Popup_TLE_FTUE = 5;
inline constexpr int Popup_DynamicOffer = 4;
inline constexpr int Popup_EggsOfferPromo = 3;
inline constexpr int Popup_FTUETimeSkip = 2;
inline constexpr int Popup_TierSkip = 1;

}  // namespace Game::PopupPriority
