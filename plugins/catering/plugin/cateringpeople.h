#pragma once

#include <QtGlobal>

namespace Rivavada {
class PeopleModel;
}
using Rivavada::PeopleModel;

namespace CateringPeople {
// The people of the administrator and branch (PeopleModel::tableQuery); nobody while the host
// has named no administrator.
void query(PeopleModel *people, uint adminID, uint branchID);
}
