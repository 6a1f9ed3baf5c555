#pragma once
// Paths of this platform: "/" separates folders.
#include <string>
#include <string_view>

namespace platform {

// The folder and the name joined by one "/", never two: join("a/", "b") and
// join("a", "/b") are both "a/b". An empty folder gives the name alone.
std::string join(std::string_view folder, std::string_view name);

// A path written the one way, so that two writings of the same path compare
// equal: every "//" as one "/", every "/./" as "/", no "/" or "/." at the end
// (the root stays "/"). Only the writing changes: ".." and links are left as
// they stand, and a relative path stays relative.
std::string normalPath(std::string_view path);

// The folder part of a path: "." when it names none, "/" for a file of the root.
std::string folderOf(const std::string& path);

// A part of a file key made safe for a file name: "/", "\" and every control
// character (NUL, tab, CR, LF, DEL and the C1 controls) become "_", one "_"
// for each character.
std::string keyPart(std::string_view text);

// The folder that holds the running program (from /proc/self/exe); "." when
// it cannot be found.
std::string programFolder();

// The user's home folder: $HOME, else the password database's entry; "" when
// neither gives one.
std::string homeFolder();

}  // namespace platform
