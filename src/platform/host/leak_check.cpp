// What the leak checker needs to tell our leaks from those of the system's libraries.

#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded: all that an unloaded graphics driver still held would count as leaked, under no name.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
