#pragma once

#include <QString>

// The 19 function groups that the function-group list shows.
namespace function_groups {

constexpr int groupCount = 19;

// The group names in group order, joined by ",".
QString groupNames();

// The member list of group k (1-based): its function names in stored
// order, joined by ","; empty outside 1..19.
QString memberList(int k);

} // namespace function_groups
