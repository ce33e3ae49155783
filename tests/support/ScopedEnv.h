// Sets or unsets an environment variable for one scope.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

// Remembers a variable's old value and puts it back on destruction, or unsets it if there was
// none. A null value unsets it meanwhile. The name is kept as a pointer, so its text must outlive
// the object.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : m_name(name) {
        if (const char *old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    std::optional<std::string> m_old;
};
