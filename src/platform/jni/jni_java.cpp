// The library's face towards a Java virtual machine.

#include "engine/native_entry.h"
#include "engine/ports.h"

#include <jni.h>

#include <vector>

namespace platform {
namespace {

/// One look-up and call. It leaves no exception pending and no local reference behind.
class StaticCall {
public:
    StaticCall(JavaVM& machine, const engine::Java::Method& method) {
        // This fails on a thread that is not attached to the machine. Everything else then does
        // nothing, and text comes back empty.
        if (machine.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) {
            env_ = nullptr;
            return;
        }
        class_ = env_->FindClass(method.classPath);
        // After a failed look-up the method stays null, which both kinds of call check.
        if (class_)
            method_ = env_->GetStaticMethodID(class_, method.name, method.signature);
    }
    // A copy would release the same local references twice.
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall() {
        if (!env_)
            return;
        // A failed look-up or a throwing method leaves its exception pending, and it would
        // otherwise surface in Java later.
        env_->ExceptionClear();
        env_->DeleteLocalRef(answer_);
        env_->DeleteLocalRef(class_);
    }

    // Every argument goes as a Java int, so the signature must take just ints and return nothing.
    void with(std::span<const int> arguments) {
        std::vector<jvalue> values;
        for (const int argument : arguments)
            values.push_back({.i = argument});
        if (method_)
            env_->CallStaticVoidMethodA(class_, method_, values.data());
    }

    std::string text() {
        if (!method_)
            return "";
        answer_ = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method_, nullptr));
        if (env_->ExceptionCheck() || !answer_)
            return "";
        // The buffer is sized in bytes, but the region is counted in UTF-16 units: "é" is one unit
        // and two bytes.
        std::string utf8(static_cast<std::size_t>(env_->GetStringUTFLength(answer_)), '\0');
        env_->GetStringUTFRegion(answer_, 0, env_->GetStringLength(answer_), utf8.data());
        return utf8;
    }

private:
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    jstring answer_ = nullptr;
};

class JniJava : public engine::Java {
public:
    explicit JniJava(JavaVM& machine) : machine_(machine) {}

    void call(const Method& method, std::span<const int> arguments) override {
        StaticCall(machine_, method).with(arguments);
    }
    std::string askText(const Method& method) override { return StaticCall(machine_, method).text(); }

private:
    JavaVM& machine_;
};

} // namespace
} // namespace platform

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // Static, because the engine keeps using this pointer after the function returns. It is set
    // before the entry call so that code run from there can already reach Java.
    static platform::JniJava java(*machine);
    engine::Java::current = &java;
    native_entry(env);
    return JNI_VERSION_1_6;
}
