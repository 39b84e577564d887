#pragma once
// Damaged copies of the game's files in the writable folder go aside, never deleted: a copy that shadows the
// packaged one, or that a current version keeps from being fetched again, would otherwise fail every start.

#include <string>

// Moves the file at `path` to the first free name of path.damaged, path.damaged.1, ...: the name it took, empty
// when it could not be moved (the reason in `error`).
std::string KeepDamagedCopy(const std::string& path, std::string* error = nullptr);

// A resource (a name the search paths resolve, e.g. "data/XlsCondition.dat") whose copy in the writable folder
// failed to load: that copy goes aside, so the packaged copy or one fetched again serves from then on. Said in the
// log. False when the name resolves to no copy in the writable folder (a packaged copy is never moved) or the copy
// cannot be moved.
bool KeepDamagedResource(const std::string& name);
