#pragma once
// Runs a part of a test in a forked child, for what must not happen in the
// test process itself: giving up root, or entering a mount namespace of its
// own. The part reports back as text: empty when all went well, else the
// problems it found, or "SKIP: <reason>" when the machine does not allow it.
#include <functional>
#include <string>
#include <vector>

namespace reliability {

// What went wrong, gathered in the child where GoogleTest cannot report.
class Problems {
public:
    void Expect(bool ok, const std::string& what)
    {
        if (!ok)
            List.push_back(what);
    }
    std::string Text() const;

private:
    std::vector<std::string> List;
};

std::string RunInChild(const std::function<std::string()>& part);

// In a child: become an unprivileged user if this process is root, after
// handing it the folder tree. Empty on success, else why it cannot.
std::string DropRootFor(const std::string& folder);

// In a child: enter a mount namespace of its own (and, without root, a user
// namespace that maps this user to root in it), so that mounts stay in it.
std::string EnterOwnMountNamespace();

}  // namespace reliability
