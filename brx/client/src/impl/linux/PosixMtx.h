// A plain POSIX mutex (default attributes, not recursive) and the scope guard that holds it.
#pragma once

#include <pthread.h>

#include <boost/noncopyable.hpp>

namespace qmo {
namespace brx {
namespace client {

class PosixMtx : private boost::noncopyable {
public:
    PosixMtx() { pthread_mutex_init(&mutex_, nullptr); }
    ~PosixMtx() { pthread_mutex_destroy(&mutex_); }
    void lock() { pthread_mutex_lock(&mutex_); }
    void unlock() { pthread_mutex_unlock(&mutex_); }

private:
    pthread_mutex_t mutex_;
};

// Holds a PosixMtx for the life of the guard.
class AutoLock : private boost::noncopyable {
public:
    explicit AutoLock(PosixMtx& m) : mutex_(m) { mutex_.lock(); }
    ~AutoLock() { mutex_.unlock(); }

private:
    PosixMtx& mutex_;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
