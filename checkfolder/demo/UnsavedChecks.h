#pragma once
// The warning both demo programs give after a save that left checked folders or files out.

class TVelCheckFolder;

// Names the folders and files the tree's last SaveChecksToDisk left out, if any: their checks
// would otherwise be gone after the next load, unnoticed. GUI thread only.
void WarnOfUnsavedChecks(const TVelCheckFolder& tree);
