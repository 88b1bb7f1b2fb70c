// TextureDecodePool: decodes a batch of image files on a few worker threads
// while the main thread goes on (freeing the old level, parsing and building
// the new one). Files can join the open batch (Add). The main thread takes a
// result when it needs it (Take), decoding the file itself if no worker has
// started on it, and uploads it: GL calls stay on the main thread. The
// workers of a batch end when the batch is finished.
//
// Usage: pool.Start(paths, 4); pool.Add(path); ... pool.Take(path, image); for (auto& [path, image] : pool.Finish()) ...
#pragma once

#include "Engine/Graphics/Texture.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Graphics
{
class TextureDecodePool
{
public:
    TextureDecodePool() = default;
    ~TextureDecodePool();
    TextureDecodePool(const TextureDecodePool&) = delete;
    TextureDecodePool& operator=(const TextureDecodePool&) = delete;

    // Finishes any open batch, then decodes these files, largest first, on up to `workers` threads.
    void Start(std::vector<std::string> paths, int workers);
    // Whether a batch is open.
    bool Active() const { return mOpen; }
    // Queues one more file in the open batch; false when none is open or it is already there.
    bool Add(const std::string& path);
    // Moves out the decoded image of a file of the open batch, waiting for it or decoding it
    // here; false when the batch does not hold the file (or gave it out already).
    bool Take(const std::string& path, DecodedImage& image);
    // The next decoded file not yet taken, as soon as one is ready, so the caller can upload
    // it while the rest decode; false once every file of the batch has been taken.
    bool TakeNextDecoded(std::string& path, DecodedImage& image);
    // Waits for the workers; returns what was decoded and not taken, in queue order.
    std::vector<std::pair<std::string, DecodedImage>> Finish();

    // Workers for a batch on this machine: a few, leaving a core for the main thread.
    static int DefaultWorkers();

private:
    enum class State
    {
        kWaiting,
        kDecoding,
        kDone,
        kTaken
    };
    struct Entry
    {
        std::string mPath;
        DecodedImage mImage;
        State mState = State::kWaiting;
    };
    void Work();
    // Decodes an entry this thread has claimed; the lock is released meanwhile.
    void Decode(Entry& entry, std::unique_lock<std::mutex>& lock);

    bool mOpen = false;
    std::vector<std::unique_ptr<Entry>> mEntries;
    std::map<std::string, Entry*> mIndex;
    size_t mNext = 0;
    bool mClosing = false;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::thread> mWorkers;
};
}
