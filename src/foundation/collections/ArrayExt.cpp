/*
 * Logs one fixed error and returns, so the calling accessor carries on.
 */
#include "foundation/collections/ArrayExt.h"

#include "foundation/log/Log.h"

void Varnook::ReportMissingElement() {
    Log::ErrorMessage("List is null or empty!");
}
