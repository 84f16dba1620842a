#pragma once
// The numbers of the shell namespace, with the Windows shell's names and values, so components
// written against the Windows shell's calls read the same here.

#include <cstdint>

// Special folders (SHGetSpecialFolderLocation).
constexpr int CSIDL_DESKTOP = 0; // the namespace root: the XDG desktop folder
constexpr int CSIDL_PERSONAL = 5; // the XDG documents folder; absent folder = not located
constexpr int CSIDL_DESKTOPDIRECTORY = 16; // the desktop folder as a file-system folder
constexpr int CSIDL_DRIVES = 17; // "Computer": the local volumes
constexpr int CSIDL_NETWORK = 18; // "Network": the network volumes; none mounted = not located
constexpr int CSIDL_PROFILE = 0x28; // the user's home folder

// Enumeration flags (EnumObjects).
constexpr std::uint32_t SHCONTF_FOLDERS = 0x20;
constexpr std::uint32_t SHCONTF_NONFOLDERS = 0x40;
constexpr std::uint32_t SHCONTF_INCLUDEHIDDEN = 0x80; // names beginning with '.'

// Display name flags (GetDisplayNameOf).
constexpr std::uint32_t SHGDN_NORMAL = 0x0;
constexpr std::uint32_t SHGDN_INFOLDER = 0x1;
constexpr std::uint32_t SHGDN_FORPARSING = 0x8000;

// Attribute bits (GetAttributesOf, SHGetFileInfo with SHGFI_ATTRIBUTES). Only those listed are
// ever set; the others of the Windows shell (can copy, can rename, ...) never are.
constexpr std::uint32_t SFGAO_SYSTEM = 0x00001000; // device, FIFO, socket, a pseudo file
                                                   // system's mount point or what lies in it
constexpr std::uint32_t SFGAO_LINK = 0x00010000; // a symbolic link
constexpr std::uint32_t SFGAO_SHARE = 0x00020000; // a mounted network share
constexpr std::uint32_t SFGAO_READONLY = 0x00040000; // the user cannot write it
constexpr std::uint32_t SFGAO_HIDDEN = 0x00080000; // the name begins with '.'
constexpr std::uint32_t SFGAO_FILESYSANCESTOR = 0x10000000; // a folder that holds file-system objects
constexpr std::uint32_t SFGAO_FOLDER = 0x20000000; // a folder, or a link to one
constexpr std::uint32_t SFGAO_FILESYSTEM = 0x40000000; // has a file-system path
constexpr std::uint32_t SFGAO_HASSUBFOLDER = 0x80000000; // holds at least one folder

// File information flags (SHGetFileInfo).
constexpr std::uint32_t SHGFI_SMALLICON = 0x1;
constexpr std::uint32_t SHGFI_OPENICON = 0x2;
constexpr std::uint32_t SHGFI_PIDL = 0x8;
constexpr std::uint32_t SHGFI_USEFILEATTRIBUTES = 0x10;
constexpr std::uint32_t SHGFI_DISPLAYNAME = 0x200;
constexpr std::uint32_t SHGFI_TYPENAME = 0x400;
constexpr std::uint32_t SHGFI_ATTRIBUTES = 0x800;
constexpr std::uint32_t SHGFI_SYSICONINDEX = 0x4000;

// File attributes, as find data and SHGFI_USEFILEATTRIBUTES carry them.
constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x01;
constexpr std::uint32_t FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr std::uint32_t FILE_ATTRIBUTE_SYSTEM = 0x04;
constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;

// Overlays of the system image list (TSystemImageList::OverlayIcon), numbered as the Windows
// shell's overlay images: 1 is the first overlay (a tree node's OverlayIndex 0, the share hand),
// 2 the second (the shortcut arrow a list item gets as overlay image 2).
constexpr int SHELL_OVERLAY_SHARE = 1;
constexpr int SHELL_OVERLAY_LINK = 2;
