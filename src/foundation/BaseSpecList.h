#pragma once

#include <map>
#include <string>
#include <vector>

namespace sw {

// A configuration record with an id, and the keyed list of such records below.
class BaseSpec {
public:
    virtual ~BaseSpec() = default;
    const std::string& Id() const { return id; }
    void SetId(const std::string& newId) { id = newId; }

    std::string id;
};

// A keyed list of configuration records. Records are registered explicitly (the asset's fields).
template <class T>
class BaseSpecList {
public:
    void Register(T* record) { fields.push_back(record); }

    void FillList() {
        list.clear();
        foundList.clear();
        for (T* f : fields) {
            if (f != nullptr) {
                list.push_back(f);
                foundList[f->Id()] = f;
            }
        }
    }

    const std::vector<T*>& GetList() {
        if (list.empty()) {
            FillList();
        }
        return list;
    }

    T* Get(const std::string& key) {
        if (list.empty()) {
            FillList();
        }
        if (auto it = foundList.find(key); it != foundList.end()) {
            return it->second;
        }
        for (T* t : list) {
            if (t->Id() == key) {
                foundList[key] = t;
                return t;
            }
        }
        return nullptr;
    }

    std::vector<T*> list;
    std::map<std::string, T*> foundList;

private:
    std::vector<T*> fields;
};

} // namespace sw
