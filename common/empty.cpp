// placeholder so an empty subsystem folder still forms a library
