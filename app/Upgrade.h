#pragma once

namespace zod {

class AppContext;

// Brings an older database up to the current schema; false when it could not start.
bool SetUpgrade(AppContext& ctx);
void UpgradeAltijd(AppContext& ctx);
// The location screen's own check of MinGrens; false when the column could not be added.
bool CheckMinGrens(AppContext& ctx);

} // namespace zod
