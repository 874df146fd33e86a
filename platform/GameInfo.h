#pragma once
// The application id names the program's files (log, settings, archive); the
// version names the data folder and seals the save files.
inline constexpr char GAME_NAME[] = "Dodazed";
inline constexpr char GAME_VERSION[] = "2.80";
// The maker's folder inside the per-user application-support folder.
inline constexpr char GAME_MAKER[] = "Orvane studios";
