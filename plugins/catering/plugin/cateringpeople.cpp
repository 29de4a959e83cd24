/*
 * Fills a people model, or empties it while no administrator is known.
 */
#include "cateringpeople.h"

#include "cateringoptions.h"
#include "peoplemodel.h"

void CateringPeople::query(PeopleModel *people, uint adminID, uint branchID)
{
    if (CateringOptions::adminKnown())
        people->tableQuery(adminID, branchID);
    else
        people->clear();
}
