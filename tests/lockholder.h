#pragma once

// Another program that holds files locked: a child process takes a write lock on
// each file (the same kind of lock the program's appends and rewrites take) and
// keeps them until Release, or until the holder is destroyed.

#include <fcntl.h>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class LockHolder {
public:
    explicit LockHolder(std::initializer_list<std::string> paths)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            char state = 'y';
            for (const std::string &path : paths) {
                const int fd = ::open(path.c_str(), O_RDWR);
                struct flock lock { };
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &lock) != 0)
                    state = 'n';
            }
            (void)!::write(ready[1], &state, 1);
            char done;
            (void)!::read(release_[0], &done, 1);
            ::_exit(0);
        }
        char state = 0;
        held_ = child_ > 0 && ::read(ready[0], &state, 1) == 1 && state == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    // Whether every file is locked by the child.
    bool Held() const { return held_; }

    // Lets go of the locks and waits for the child to end.
    void Release()
    {
        if (child_ <= 0)
            return;
        (void)!::write(release_[1], "x", 1);
        ::waitpid(child_, nullptr, 0);
        ::close(release_[0]);
        ::close(release_[1]);
        child_ = -1;
        held_ = false;
    }

private:
    pid_t child_ = -1;
    int release_[2] = {-1, -1};
    bool held_ = false;
};

} // namespace testsupport
