#pragma once
// NoticePictures: the notice pictures the title and club creation fetch after the notice list arrived. Each notice
// position i whose stored time (settings key "Notice_%02d") is 0 or differs from its registration time gets job i
// (its banner, img_url, saved as "Notice_%02d.png") and, unless its link is "TOTO" or "CONTRACT", job 1000 + i (its
// main picture, link_url, saved as "Notice_Main_%02d.png"); the time is stored when the jobs are queued. Jobs are
// taken from the end of the list. An answer that is empty, holds "410 - Gone", did not succeed or does not decode
// as a PNG or JPEG picture is a failure; what follows a failure is the caller's. Pictures are saved without alpha.

#include <string>
#include <vector>

#include "http_callfunc.h"
#include "tagNoticeInfo.h"

struct ZKMessagePack;

class NoticePictures {
public:
    static constexpr int kMainJob = 1000;

    // Appends the jobs of every changed notice to `jobs` and stores the new times (flushed).
    static void QueueChanged(const std::vector<tagNoticeInfo>& notices, std::vector<int>& jobs);
    // The address of a job: link_url for 1000..1999, img_url otherwise; "" when the notice is gone.
    static std::string AddressOf(int job, const std::vector<tagNoticeInfo>& notices);
    // The file name under the writable folder.
    static std::string FileOf(int job);
    static std::string KeyOf(int position);
    // True when the answer is a failure (see above) or the picture could not be saved.
    static bool SaveAnswer(int job, const ZKMessagePack& answer);

    // Fetches the last of `jobs` (taken off the list into `job`) with the HTTP error popups off; `done` of `target`
    // gets the answer. False, and nothing fetched, when no job is left.
    template <class T>
    static bool FetchNext(std::vector<int>& jobs, int& job, const std::vector<tagNoticeInfo>& notices, T* target,
                          void (T::*done)(stage::Node*, void*), const char* name) {
        if (jobs.empty()) return false;
        Fetch(jobs, job, notices, http_callfunc::make(target, done, nullptr, name));
        return true;
    }
    // Takes a fetched answer (the pack is deleted): saves the picture, cancels every other request after a failure
    // and turns the HTTP error popups back on. True when it failed (no answer counts as a failure).
    static bool TakeAnswer(int job, void* answer);

private:
    static void Fetch(std::vector<int>& jobs, int& job, const std::vector<tagNoticeInfo>& notices, http_callfunc* done);
};
