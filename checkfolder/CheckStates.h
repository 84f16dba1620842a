#pragma once
// The check states shared by the folder tree's nodes (TTreeNode::StateIndex) and the file list's
// entries (TFileRec::State). State N shows state picture N; 0 is never given.

// No check box: nodes that are not file-system folders (the Desktop root, Computer, Network).
constexpr int csNoCheckBox = -1;
constexpr int csUnchecked = 1;
constexpr int csChecked = 2;
// Some loaded sub-folder is checked or partly checked, or only some of the folder's own files
// are. Never given to a file entry.
constexpr int csPartlyChecked = 3;
// A folder that can never be checked (by a click, propagation or the file list); a file entry
// that no click changes (locked).
constexpr int csExcluded = 4;
