/*
 * Runs image-painting functions either early on a few background threads or at the moment their
 * pixels are asked for. Start wraps the function in a job shared by the queue and the returned
 * function, and the job's once-flag lets one side paint while the other waits for the result. The
 * switch is read inside Start, so flipping it later does not affect jobs already made.
 */
#include "game/content/art/paint_ahead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Project::Content {

namespace {

constexpr unsigned MAX_WORKERS = 4;

// One painting, made exactly once by whoever comes first: a worker or the first draw.
struct Job {
  std::function<Engine::Image()> Paint;
  std::once_flag Once;
  Engine::Image Pixels;
  void Run() {
    std::call_once(Once, [this] {
      Pixels = Paint();
      Paint = nullptr;
    });
  }
};

class Workers {
 public:
  Workers() {
    unsigned cores = std::thread::hardware_concurrency();
    // Leaves one core free: 8 cores give 4 workers, 2 give 1, and an unknown count, reported as 0,
    // also gives 1.
    unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, MAX_WORKERS);
    for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Work(); });
  }
  // At exit the queue is dropped; paintings under way finish first.
  ~Workers() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
      _queue.clear();
    }
    _wake.notify_all();
    for (std::thread& t : _threads) t.join();
  }
  void Push(std::shared_ptr<Job> job) {
    {
      std::lock_guard lock(_mutex);
      _queue.push_back(std::move(job));
    }
    _wake.notify_one();
  }

 private:
  void Work() {
    while (true) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_stop) return;
        job = std::move(_queue.front());
        _queue.pop_front();
      }
      job->Run();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<Job>> _queue;
  std::vector<std::thread> _threads;
  bool _stop = false;
};

std::atomic<bool> g_enabled{false};

Workers& Pool() {
  // Built on first use, so no threads start while painting ahead stays off.
  static Workers workers;
  return workers;
}

}  // namespace

void PaintAhead::SetEnabled(bool enabled) { g_enabled = enabled; }

bool PaintAhead::Enabled() { return g_enabled; }

std::function<Engine::Image()> PaintAhead::Start(std::function<Engine::Image()> paint) {
  auto job = std::make_shared<Job>();
  job->Paint = std::move(paint);
  if (Enabled()) Pool().Push(job);
  return [job] {
    job->Run();
    // Moves the pixels out of the job, so they can be collected only once.
    return std::move(job->Pixels);
  };
}

}  // namespace Project::Content
