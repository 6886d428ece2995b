#pragma once

#include <QString>

// The named constants of the script language, as the "Constants" page lists
// them: 74 groups, each with a member list of entries "value...name".
namespace constants {

constexpr int groupCount = 74;

// The 74 group names in stored order, joined by ",".
QString groupNames();

// The member list of group k (1-based): its entries joined by ",".
// The empty text for a k outside 1..74.
QString memberList(int k);

} // namespace constants
