// IBase: the interface through which the factory hands out new components.
//
// Usage: std::unique_ptr<IBase> made = creator->Create(); auto* c = dynamic_cast<Component*>(made.get());
#pragma once

class IBase
{
public:
    virtual ~IBase() = default;
};
