#pragma once

namespace zod {

class AppContext;

// ZODerira.ini in the program folder: true when read to its end without a fault.
bool ReadConfigFile(AppContext& ctx);
// Backs the file up to ZODerira.bak first, then writes it anew.
bool WriteQVZini(AppContext& ctx);

} // namespace zod
