// ISingleton: the base of every engine singleton (frame-rate controller, input,
// dispatcher, object list, renderer, ...).
//
// The instance is created on first use by Instance() and is never destroyed:
// destructors that run while the process exits (objects unsubscribing, sounds
// stopping) may still reach any singleton safely.
//
// Usage: class Input : public ISingleton<Input> { friend class ISingleton<Input>; ... };
//        Input::Instance().Update();
#pragma once

template <typename T>
class ISingleton
{
public:
    static T& Instance()
    {
        static T* instance = new T();
        return *instance;
    }

protected:
    ISingleton() = default;
    ISingleton(const ISingleton&) = delete;
    ISingleton& operator=(const ISingleton&) = delete;
};
