#pragma once

#include "platform/core/Owner.h"

// The two lists that each log-in fetches into the account's store. A failure leaves what is stored and says nothing.
// An answer that comes after `account` has ended is dropped, so it cannot land in the next account's store.

void getNewsFromService(Owner& account);

/// Afterwards each type of course that the child's list lacks gets the catalogue's foremost of that type.
void getCourseFromService(Owner& account);
