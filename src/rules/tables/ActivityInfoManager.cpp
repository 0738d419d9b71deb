/*
 * Loads three reward tables through one row reader, since each keeps its reward in a column of the
 * same name.
 */
#include "rules/tables/ActivityInfoManager.h"

#include "rules/tables/TableSource.h"

namespace qz {
namespace {

ItemAmount ReadReward(const CsvRow& row) { return ParseFirstItem(row.Text("reward")); }

}  // namespace

ActivityInfoManager::ActivityInfoManager(TableSource& source)
    : signIn_(source.ReadTable("check_in.csv", ReadReward)),
      online_(source.ReadTable("online_activity.csv", ReadReward)),
      invites_(source.ReadTable("invite.csv", ReadReward)) {}

}  // namespace qz
